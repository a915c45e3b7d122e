# Empty dependencies file for dotwave.
# This may be replaced when dependencies are built.
