# Empty dependencies file for dotwave_session.
# This may be replaced when dependencies are built.
