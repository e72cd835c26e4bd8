# Run after the first-run road in the same browser, on a reloaded page: the creature it saved
# was read back from the browser's store and shows in the collection.
wait-until 10 shown ScreenHome
expect user savedCreatureList '[{"creatureIndex":1,"type":0}]'
click ScreenHome/btnCollection
wait-until 2 shown ScreenCollection
expect active ScreenCollection/cellItem#0
click ScreenCollection/cellItem#0
expect text ScreenCollection/txtName "Barking Whisker"
expect no-log Exception
