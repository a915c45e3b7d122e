file(REMOVE_RECURSE
  "CMakeFiles/man_page"
  "docs/player.md"
  "dotwave.6"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/man_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
