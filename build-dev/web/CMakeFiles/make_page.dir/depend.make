# Empty dependencies file for make_page.
# This may be replaced when dependencies are built.
