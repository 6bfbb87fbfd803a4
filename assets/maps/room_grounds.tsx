<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="room_grounds" tilewidth="140" tileheight="72" tilecount="18" columns="0">
 <tileoffset x="-6" y="4"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="140" height="72" source="tiles/rooms/grass_1.png"/>
 </tile>
 <tile id="1">
  <image width="140" height="72" source="tiles/rooms/grass_2.png"/>
 </tile>
 <tile id="2">
  <image width="140" height="72" source="tiles/rooms/grass_3.png"/>
 </tile>
 <tile id="3">
  <image width="140" height="72" source="tiles/rooms/grass_4.png"/>
 </tile>
 <tile id="4">
  <image width="140" height="72" source="tiles/rooms/grass_5.png"/>
 </tile>
 <tile id="5">
  <image width="140" height="72" source="tiles/rooms/grass_6.png"/>
 </tile>
 <tile id="6">
  <image width="140" height="72" source="tiles/rooms/snow_1.png"/>
 </tile>
 <tile id="7">
  <image width="140" height="72" source="tiles/rooms/snow_2.png"/>
 </tile>
 <tile id="8">
  <image width="140" height="72" source="tiles/rooms/snow_3.png"/>
 </tile>
 <tile id="9">
  <image width="140" height="72" source="tiles/rooms/snow_4.png"/>
 </tile>
 <tile id="10">
  <image width="140" height="72" source="tiles/rooms/snow_5.png"/>
 </tile>
 <tile id="11">
  <image width="140" height="72" source="tiles/rooms/snow_6.png"/>
 </tile>
 <tile id="12">
  <image width="140" height="72" source="tiles/rooms/sand_1.png"/>
 </tile>
 <tile id="13">
  <image width="140" height="72" source="tiles/rooms/sand_2.png"/>
 </tile>
 <tile id="14">
  <image width="140" height="72" source="tiles/rooms/sand_3.png"/>
 </tile>
 <tile id="15">
  <image width="140" height="72" source="tiles/rooms/sand_4.png"/>
 </tile>
 <tile id="16">
  <image width="140" height="72" source="tiles/rooms/sand_5.png"/>
 </tile>
 <tile id="17">
  <image width="140" height="72" source="tiles/rooms/sand_6.png"/>
 </tile>
</tileset>
