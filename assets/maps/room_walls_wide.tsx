<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="room_walls_wide" tilewidth="134" tileheight="182" tilecount="24" columns="0">
 <tileoffset x="-4" y="32"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="134" height="182" source="tiles/rooms/string_lights_north.png"/>
 </tile>
 <tile id="1">
  <image width="134" height="182" source="tiles/rooms/string_lights_west.png"/>
 </tile>
 <tile id="2">
  <image width="108" height="138" source="tiles/rooms/plea_north.png"/>
 </tile>
 <tile id="3">
  <image width="112" height="144" source="tiles/rooms/plea_west.png"/>
 </tile>
 <tile id="4">
  <image width="120" height="142" source="tiles/rooms/keep_out_north.png"/>
 </tile>
 <tile id="5">
  <image width="126" height="166" source="tiles/rooms/blackboard_north.png"/>
 </tile>
 <tile id="6">
  <image width="118" height="164" source="tiles/rooms/town_map_north.png"/>
 </tile>
 <tile id="7">
  <image width="118" height="164" source="tiles/rooms/town_map_west.png"/>
 </tile>
 <tile id="8">
  <image width="128" height="168" source="tiles/rooms/roller_door_north.png"/>
 </tile>
 <tile id="9">
  <image width="128" height="168" source="tiles/rooms/roller_door_west.png"/>
 </tile>
 <tile id="10">
  <image width="120" height="172" source="tiles/rooms/shop_sign_north.png"/>
 </tile>
 <tile id="11">
  <image width="120" height="172" source="tiles/rooms/clinic_sign_north.png"/>
 </tile>
 <tile id="12">
  <image width="120" height="172" source="tiles/rooms/police_sign_north.png"/>
 </tile>
 <tile id="13">
  <image width="120" height="172" source="tiles/rooms/police_sign_west.png"/>
 </tile>
 <tile id="14">
  <image width="120" height="172" source="tiles/rooms/diner_sign_north.png"/>
 </tile>
 <tile id="15">
  <image width="120" height="172" source="tiles/rooms/depot_sign_north.png"/>
 </tile>
 <tile id="16">
  <image width="120" height="172" source="tiles/rooms/depot_sign_west.png"/>
 </tile>
 <tile id="17">
  <image width="120" height="172" source="tiles/rooms/pharmacy_sign_north.png"/>
 </tile>
 <tile id="18">
  <image width="120" height="172" source="tiles/rooms/sale_sign_north.png"/>
 </tile>
 <tile id="19">
  <image width="120" height="172" source="tiles/rooms/sale_sign_west.png"/>
 </tile>
 <tile id="20">
  <image width="120" height="172" source="tiles/rooms/motel_sign_west.png"/>
 </tile>
 <tile id="21">
  <image width="120" height="172" source="tiles/rooms/danger_sign_north.png"/>
 </tile>
 <tile id="22">
  <image width="120" height="172" source="tiles/rooms/fuel_sign_north.png"/>
 </tile>
 <tile id="23">
  <image width="120" height="172" source="tiles/rooms/fuel_sign_west.png"/>
 </tile>
</tileset>
