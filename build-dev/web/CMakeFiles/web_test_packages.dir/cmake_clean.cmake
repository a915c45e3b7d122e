file(REMOVE_RECURSE
  "CMakeFiles/web_test_packages"
  "browser_test/node_modules/.package-lock.json"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/web_test_packages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
