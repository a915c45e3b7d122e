# Empty custom commands generated dependencies file for man_page.
# This may be replaced when dependencies are built.
