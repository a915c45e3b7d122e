# Empty dependencies file for make_man_page.
# This may be replaced when dependencies are built.
