# Empty dependencies file for dotwave_web_host.
# This may be replaced when dependencies are built.
