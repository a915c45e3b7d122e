# Empty dependencies file for make_example_picture.
# This may be replaced when dependencies are built.
