file(REMOVE_RECURSE
  "CMakeFiles/dotwave_maker.dir/maker/base64.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/base64.cpp.o.d"
  "CMakeFiles/dotwave_maker.dir/maker/credits_text.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/credits_text.cpp.o.d"
  "CMakeFiles/dotwave_maker.dir/maker/inflate.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/inflate.cpp.o.d"
  "CMakeFiles/dotwave_maker.dir/maker/intro_name.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/intro_name.cpp.o.d"
  "CMakeFiles/dotwave_maker.dir/maker/load_made_intro.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/load_made_intro.cpp.o.d"
  "CMakeFiles/dotwave_maker.dir/maker/made_page.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/made_page.cpp.o.d"
  "CMakeFiles/dotwave_maker.dir/maker/picture_background.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/picture_background.cpp.o.d"
  "CMakeFiles/dotwave_maker.dir/maker/png_decoder.cpp.o"
  "CMakeFiles/dotwave_maker.dir/maker/png_decoder.cpp.o.d"
  "libdotwave_maker.a"
  "libdotwave_maker.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dotwave_maker.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
