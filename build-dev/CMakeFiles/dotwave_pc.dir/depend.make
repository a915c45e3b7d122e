# Empty dependencies file for dotwave_pc.
# This may be replaced when dependencies are built.
