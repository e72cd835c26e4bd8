# The first run's hand pointer is drawn on its own layer, above the header that covers the
# grid's overflow: it shows only while the cell it marks is inside the grid's view.
wait-until 10 shown ScreenHome
click ScreenHome/btnCreate
wait-until 1 shown ScreenInGame
expect active ScreenInGame/cellItem#0/tfHandTutorial/imgHand

# Three rows up: the first cell sits under the header, so does its hand.
drag ScreenInGame/cellItem#12 ScreenInGame/cellItem#0
wait 0.2
expect active ScreenInGame/cellItem#0/tfHandTutorial
expect inactive ScreenInGame/cellItem#0/tfHandTutorial/imgHand

# Back down: the hand is there again, and the tutorial goes on as before.
drag ScreenInGame/cellItem#12 ScreenInGame/cellItem#24
wait 0.2
expect active ScreenInGame/cellItem#0/tfHandTutorial/imgHand
click ScreenInGame/cellItem#0
expect active ScreenInGame/goBtnNext/tfHandTutorial/imgHand
expect no-log Exception
