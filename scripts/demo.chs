# A short look at the game without a window: starts it, lets the loading run, and shows
# what is on screen. Run by ./scripts/play.sh until the window exists.
echo "Starting Chimera Lab headless: 1/60 s frames, nothing drawn"
wait 1
echo "Loading for a few more seconds"
wait 7
echo "The objects on screen now, with their state:"
dump
expect no-log Exception
echo "Demo finished: the game now gets the quit notification, as when its window closes"
