# Empty dependencies file for first_picture.
# This may be replaced when dependencies are built.
