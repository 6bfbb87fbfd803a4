<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="room_floors" tilewidth="136" tileheight="68" tilecount="30" columns="0">
 <tileoffset x="-4" y="2"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="136" height="68" source="tiles/rooms/boards_1.png"/>
 </tile>
 <tile id="1">
  <image width="136" height="68" source="tiles/rooms/boards_2.png"/>
 </tile>
 <tile id="2">
  <image width="136" height="68" source="tiles/rooms/old_boards_1.png"/>
 </tile>
 <tile id="3">
  <image width="136" height="68" source="tiles/rooms/old_boards_2.png"/>
 </tile>
 <tile id="4">
  <image width="136" height="68" source="tiles/rooms/parquet_1.png"/>
 </tile>
 <tile id="5">
  <image width="136" height="68" source="tiles/rooms/parquet_2.png"/>
 </tile>
 <tile id="6">
  <image width="136" height="68" source="tiles/rooms/lino_1.png"/>
 </tile>
 <tile id="7">
  <image width="136" height="68" source="tiles/rooms/lino_2.png"/>
 </tile>
 <tile id="8">
  <image width="136" height="68" source="tiles/rooms/chequer_1.png"/>
 </tile>
 <tile id="9">
  <image width="136" height="68" source="tiles/rooms/chequer_2.png"/>
 </tile>
 <tile id="10">
  <image width="136" height="68" source="tiles/rooms/ward_tiles_1.png"/>
 </tile>
 <tile id="11">
  <image width="136" height="68" source="tiles/rooms/ward_tiles_2.png"/>
 </tile>
 <tile id="12">
  <image width="136" height="68" source="tiles/rooms/shop_tiles_1.png"/>
 </tile>
 <tile id="13">
  <image width="136" height="68" source="tiles/rooms/shop_tiles_2.png"/>
 </tile>
 <tile id="14">
  <image width="136" height="68" source="tiles/rooms/mosaic_1.png"/>
 </tile>
 <tile id="15">
  <image width="136" height="68" source="tiles/rooms/mosaic_2.png"/>
 </tile>
 <tile id="16">
  <image width="136" height="68" source="tiles/rooms/concrete_1.png"/>
 </tile>
 <tile id="17">
  <image width="136" height="68" source="tiles/rooms/concrete_2.png"/>
 </tile>
 <tile id="18">
  <image width="136" height="68" source="tiles/rooms/concrete_3.png"/>
 </tile>
 <tile id="19">
  <image width="136" height="68" source="tiles/rooms/tread_plate_1.png"/>
 </tile>
 <tile id="20">
  <image width="136" height="68" source="tiles/rooms/tread_plate_2.png"/>
 </tile>
 <tile id="21">
  <image width="136" height="68" source="tiles/rooms/red_carpet_1.png"/>
 </tile>
 <tile id="22">
  <image width="136" height="68" source="tiles/rooms/red_carpet_2.png"/>
 </tile>
 <tile id="23">
  <image width="136" height="68" source="tiles/rooms/blue_carpet_1.png"/>
 </tile>
 <tile id="24">
  <image width="136" height="68" source="tiles/rooms/blue_carpet_2.png"/>
 </tile>
 <tile id="25">
  <image width="136" height="68" source="tiles/rooms/terracotta_1.png"/>
 </tile>
 <tile id="26">
  <image width="136" height="68" source="tiles/rooms/terracotta_2.png"/>
 </tile>
 <tile id="27">
  <image width="136" height="68" source="tiles/rooms/pavement.png"/>
 </tile>
 <tile id="28">
  <image width="136" height="68" source="tiles/rooms/icy_pavement.png"/>
 </tile>
 <tile id="29">
  <image width="136" height="68" source="tiles/rooms/dusty_pavement.png"/>
 </tile>
</tileset>
