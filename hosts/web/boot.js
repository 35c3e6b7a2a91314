// Starts the game once the page is parsed (the script is loaded with defer).
createFourteenRooms();
