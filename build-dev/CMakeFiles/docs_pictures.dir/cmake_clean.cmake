file(REMOVE_RECURSE
  "CMakeFiles/docs_pictures"
  "docs/beam.png"
  "docs/dotwave.gif"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/docs_pictures.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
