<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="furniture_long" tilewidth="196" tileheight="202" tilecount="24" columns="0">
 <tileoffset x="-2" y="34"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="196" height="142" source="tiles/furniture/bed.png"/>
 </tile>
 <tile id="1">
  <image width="196" height="102" source="tiles/furniture/bedroll.png"/>
 </tile>
 <tile id="2">
  <image width="196" height="172" source="tiles/furniture/bunk_bed.png"/>
 </tile>
 <tile id="3">
  <image width="196" height="142" source="tiles/furniture/sofa.png"/>
 </tile>
 <tile id="4">
  <image width="196" height="126" source="tiles/furniture/dining_table.png"/>
 </tile>
 <tile id="5">
  <image width="196" height="202" source="tiles/furniture/fireplace.png"/>
 </tile>
 <tile id="6">
  <image width="196" height="162" source="tiles/furniture/piano.png"/>
 </tile>
 <tile id="7">
  <image width="196" height="180" source="tiles/furniture/radio_desk.png"/>
 </tile>
 <tile id="8">
  <image width="196" height="126" source="tiles/furniture/chest_freezer.png"/>
 </tile>
 <tile id="9">
  <image width="196" height="192" source="tiles/furniture/market_stall.png"/>
 </tile>
 <tile id="10">
  <image width="196" height="146" source="tiles/furniture/hospital_bed.png"/>
 </tile>
 <tile id="11">
  <image width="196" height="182" source="tiles/furniture/operating_table.png"/>
 </tile>
 <tile id="12">
  <image width="196" height="136" source="tiles/furniture/waiting_seats.png"/>
 </tile>
 <tile id="13">
  <image width="196" height="136" source="tiles/furniture/lab_bench.png"/>
 </tile>
 <tile id="14">
  <image width="196" height="140" source="tiles/furniture/writing_desk.png"/>
 </tile>
 <tile id="15">
  <image width="196" height="114" source="tiles/furniture/plank_bed.png"/>
 </tile>
 <tile id="16">
  <image width="196" height="126" source="tiles/furniture/map_table.png"/>
 </tile>
 <tile id="17">
  <image width="196" height="190" source="tiles/furniture/pallet_rack.png"/>
 </tile>
 <tile id="18">
  <image width="196" height="158" source="tiles/furniture/forklift.png"/>
 </tile>
 <tile id="19">
  <image width="196" height="178" source="tiles/furniture/workbench.png"/>
 </tile>
 <tile id="20">
  <image width="196" height="128" source="tiles/furniture/saw_bench.png"/>
 </tile>
 <tile id="21">
  <image width="196" height="122" source="tiles/furniture/timber_stack.png"/>
 </tile>
 <tile id="22">
  <image width="196" height="168" source="tiles/furniture/meat_rail.png"/>
 </tile>
 <tile id="23">
  <image width="196" height="172" source="tiles/rooms/front_door.png"/>
 </tile>
</tileset>
