# Empty dependencies file for dotwave_page.
# This may be replaced when dependencies are built.
