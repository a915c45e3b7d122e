# Empty dependencies file for dotwave_assets.
# This may be replaced when dependencies are built.
