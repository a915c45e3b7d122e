file(REMOVE_RECURSE
  "CMakeFiles/example_picture"
  "example-intro/picture.png"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/example_picture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
