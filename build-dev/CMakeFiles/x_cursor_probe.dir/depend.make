# Empty dependencies file for x_cursor_probe.
# This may be replaced when dependencies are built.
