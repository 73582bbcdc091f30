# A test in place of those that need a tool the set-up installs: it fails, naming what is missing.
message(FATAL_ERROR "${WHAT} is missing: run tools/setup.sh")
