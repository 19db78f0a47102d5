# Shows the whole run: GTKWave reads this after the dump and the save file.
gtkwave::/Time/Zoom/Zoom_Best_Fit
