<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="furniture_large" tilewidth="256" tileheight="176" tilecount="7" columns="0">
 <tileoffset x="-64" y="64"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="256" height="176" source="tiles/furniture/double_bed.png"/>
 </tile>
 <tile id="1">
  <image width="256" height="156" source="tiles/furniture/stripped_car.png"/>
 </tile>
 <tile id="2">
  <image width="256" height="116" source="tiles/rooms/red_rug.png"/>
 </tile>
 <tile id="3">
  <image width="256" height="104" source="tiles/rooms/braided_rug.png"/>
 </tile>
 <tile id="4">
  <image width="256" height="112" source="tiles/rooms/bearskin.png"/>
 </tile>
 <tile id="5">
  <image width="256" height="142" source="tiles/rooms/lamp_light.png"/>
 </tile>
 <tile id="6">
  <image width="256" height="142" source="tiles/rooms/sickly_light.png"/>
 </tile>
</tileset>
