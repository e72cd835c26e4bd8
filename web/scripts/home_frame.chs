# The home screen of a first run, held still at a fixed frame: the browser test compares the
# page's picture of it with the desktop's headless screenshot of the same frame.
seed 7
wait-until 10 shown ScreenHome
wait 2
