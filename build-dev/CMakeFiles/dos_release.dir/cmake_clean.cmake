file(REMOVE_RECURSE
  "CMakeFiles/dos_release"
  "release/DOTWAVE.CONF"
  "release/FILE_ID.DIZ"
  "release/LICENSE.TXT"
  "release/README.TXT"
  "release/dotwave-dos.zip"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/dos_release.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
