# Empty dependencies file for dotwave_png.
# This may be replaced when dependencies are built.
