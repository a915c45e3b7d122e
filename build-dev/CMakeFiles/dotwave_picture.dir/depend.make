# Empty dependencies file for dotwave_picture.
# This may be replaced when dependencies are built.
