# Empty dependencies file for make_console_font.
# This may be replaced when dependencies are built.
