# Empty custom commands generated dependencies file for example_picture.
# This may be replaced when dependencies are built.
