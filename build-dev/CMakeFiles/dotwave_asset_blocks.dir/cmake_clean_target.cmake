file(REMOVE_RECURSE
  "libdotwave_asset_blocks.a"
)
