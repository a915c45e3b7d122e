# Empty dependencies file for dotwave_intro.
# This may be replaced when dependencies are built.
