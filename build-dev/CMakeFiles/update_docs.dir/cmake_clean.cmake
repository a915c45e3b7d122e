file(REMOVE_RECURSE
  "CMakeFiles/update_docs"
  "docs/beam.png"
  "docs/dotwave.gif"
  "docs/player.md"
  "dotwave.6"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/update_docs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
