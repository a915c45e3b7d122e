# Empty dependencies file for dotwave_video.
# This may be replaced when dependencies are built.
