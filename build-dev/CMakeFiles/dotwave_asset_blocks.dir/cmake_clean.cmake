file(REMOVE_RECURSE
  "CMakeFiles/dotwave_asset_blocks.dir/assets/codepage865.cpp.o"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/codepage865.cpp.o.d"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/credits_block.cpp.o"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/credits_block.cpp.o.d"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/picture_file.cpp.o"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/picture_file.cpp.o.d"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/scroll_text_block.cpp.o"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/scroll_text_block.cpp.o.d"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/text_source.cpp.o"
  "CMakeFiles/dotwave_asset_blocks.dir/assets/text_source.cpp.o.d"
  "libdotwave_asset_blocks.a"
  "libdotwave_asset_blocks.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_asset_blocks.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
