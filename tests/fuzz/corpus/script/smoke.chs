# The real start-up, headless: the first seconds run without an error.
wait 1
expect pref-missing nothing
expect no-log Exception
