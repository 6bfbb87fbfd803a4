<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="desert_props" tilewidth="212" tileheight="166" tilecount="21" columns="0">
 <tileoffset x="-16" y="8"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="132" height="70" source="tiles/desert_props/agave.png"/>
 </tile>
 <tile id="1">
  <image width="132" height="86" source="tiles/desert_props/boulders.png"/>
 </tile>
 <tile id="2">
  <image width="152" height="138" source="tiles/desert_props/broken_wall.png"/>
 </tile>
 <tile id="3">
  <image width="122" height="136" source="tiles/desert_props/cactus.png"/>
 </tile>
 <tile id="4">
  <image width="212" height="160" source="tiles/desert_props/car_burnt.png"/>
 </tile>
 <tile id="5">
  <image width="212" height="128" source="tiles/desert_props/car_burnt_turned.png"/>
 </tile>
 <tile id="6">
  <image width="212" height="166" source="tiles/desert_props/car_packed.png"/>
 </tile>
 <tile id="7">
  <image width="212" height="134" source="tiles/desert_props/car_packed_turned.png"/>
 </tile>
 <tile id="8">
  <image width="212" height="128" source="tiles/desert_props/car_teal_turned.png"/>
 </tile>
 <tile id="9">
  <image width="108" height="84" source="tiles/desert_props/cold_campfire.png"/>
 </tile>
 <tile id="10">
  <image width="132" height="130" source="tiles/desert_props/crag.png"/>
 </tile>
 <tile id="11">
  <image width="132" height="144" source="tiles/desert_props/hoodoo.png"/>
 </tile>
 <tile id="12">
  <image width="132" height="78" source="tiles/desert_props/ledge.png"/>
 </tile>
 <tile id="13">
  <image width="212" height="160" source="tiles/desert_props/police_car.png"/>
 </tile>
 <tile id="14">
  <image width="132" height="86" source="tiles/desert_props/slabs.png"/>
 </tile>
 <tile id="15">
  <image width="140" height="84" source="tiles/desert_props/sunken_car.png"/>
 </tile>
 <tile id="16">
  <image width="212" height="128" source="tiles/desert_props/taxi_turned.png"/>
 </tile>
 <tile id="17">
  <image width="132" height="144" source="tiles/desert_props/thorn_tree.png"/>
 </tile>
 <tile id="18">
  <image width="132" height="148" source="tiles/desert_props/twin_spires.png"/>
 </tile>
 <tile id="19">
  <image width="146" height="98" source="tiles/desert_props/wall.png"/>
 </tile>
 <tile id="20">
  <image width="132" height="154" source="tiles/desert_props/yucca_tree.png"/>
 </tile>
</tileset>
