# Empty dependencies file for make_assets.
# This may be replaced when dependencies are built.
