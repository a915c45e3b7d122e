# Empty dependencies file for dotwave_asset_blocks.
# This may be replaced when dependencies are built.
