# Empty dependencies file for dotwave_maker.
# This may be replaced when dependencies are built.
