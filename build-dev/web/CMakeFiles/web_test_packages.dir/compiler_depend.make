# Empty custom commands generated dependencies file for web_test_packages.
# This may be replaced when dependencies are built.
