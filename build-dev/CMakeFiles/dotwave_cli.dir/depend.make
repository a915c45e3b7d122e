# Empty dependencies file for dotwave_cli.
# This may be replaced when dependencies are built.
