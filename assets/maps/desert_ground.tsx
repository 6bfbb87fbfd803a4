<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="desert_ground" tilewidth="132" tileheight="68" tilecount="35" columns="0">
 <tileoffset x="-2" y="2"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="132" height="68" source="tiles/desert_ground/asphalt_1.png"/>
 </tile>
 <tile id="1">
  <image width="132" height="68" source="tiles/desert_ground/asphalt_2.png"/>
 </tile>
 <tile id="2">
  <image width="132" height="68" source="tiles/desert_ground/asphalt_3.png"/>
 </tile>
 <tile id="3">
  <image width="132" height="68" source="tiles/desert_ground/asphalt_4.png"/>
 </tile>
 <tile id="4">
  <image width="132" height="68" source="tiles/desert_ground/asphalt_5.png"/>
 </tile>
 <tile id="5">
  <image width="132" height="68" source="tiles/desert_ground/asphalt_6.png"/>
 </tile>
 <tile id="6">
  <image width="132" height="68" source="tiles/desert_ground/brick_paving_1.png"/>
 </tile>
 <tile id="7">
  <image width="132" height="68" source="tiles/desert_ground/brick_paving_2.png"/>
 </tile>
 <tile id="8">
  <image width="132" height="68" source="tiles/desert_ground/brick_paving_3.png"/>
 </tile>
 <tile id="9">
  <image width="132" height="68" source="tiles/desert_ground/brick_paving_4.png"/>
 </tile>
 <tile id="10">
  <image width="132" height="68" source="tiles/desert_ground/concrete_1.png"/>
 </tile>
 <tile id="11">
  <image width="132" height="68" source="tiles/desert_ground/concrete_2.png"/>
 </tile>
 <tile id="12">
  <image width="132" height="68" source="tiles/desert_ground/concrete_3.png"/>
 </tile>
 <tile id="13">
  <image width="132" height="68" source="tiles/desert_ground/concrete_4.png"/>
 </tile>
 <tile id="14">
  <image width="132" height="68" source="tiles/desert_ground/concrete_5.png"/>
 </tile>
 <tile id="15">
  <image width="132" height="68" source="tiles/desert_ground/hardpan_1.png"/>
 </tile>
 <tile id="16">
  <image width="132" height="68" source="tiles/desert_ground/hardpan_2.png"/>
 </tile>
 <tile id="17">
  <image width="132" height="68" source="tiles/desert_ground/hardpan_3.png"/>
 </tile>
 <tile id="18">
  <image width="132" height="68" source="tiles/desert_ground/paving_1.png"/>
 </tile>
 <tile id="19">
  <image width="132" height="68" source="tiles/desert_ground/paving_2.png"/>
 </tile>
 <tile id="20">
  <image width="132" height="68" source="tiles/desert_ground/paving_3.png"/>
 </tile>
 <tile id="21">
  <image width="132" height="68" source="tiles/desert_ground/paving_4.png"/>
 </tile>
 <tile id="22">
  <image width="132" height="68" source="tiles/desert_ground/paving_5.png"/>
 </tile>
 <tile id="23">
  <image width="132" height="68" source="tiles/desert_ground/sand_1.png"/>
 </tile>
 <tile id="24">
  <image width="132" height="68" source="tiles/desert_ground/sand_2.png"/>
 </tile>
 <tile id="25">
  <image width="132" height="68" source="tiles/desert_ground/sand_3.png"/>
 </tile>
 <tile id="26">
  <image width="132" height="68" source="tiles/desert_ground/sand_4.png"/>
 </tile>
 <tile id="27">
  <image width="132" height="68" source="tiles/desert_ground/sand_5.png"/>
 </tile>
 <tile id="28">
  <image width="132" height="68" source="tiles/desert_ground/sand_6.png"/>
 </tile>
 <tile id="29">
  <image width="132" height="68" source="tiles/desert_ground/sand_7.png"/>
 </tile>
 <tile id="30">
  <image width="132" height="68" source="tiles/desert_ground/scree_1.png"/>
 </tile>
 <tile id="31">
  <image width="132" height="68" source="tiles/desert_ground/scree_2.png"/>
 </tile>
 <tile id="32">
  <image width="132" height="68" source="tiles/desert_ground/scree_3.png"/>
 </tile>
 <tile id="33">
  <image width="132" height="68" source="tiles/desert_ground/scree_4.png"/>
 </tile>
 <tile id="34">
  <image width="132" height="68" source="tiles/desert_ground/water_2.png"/>
 </tile>
</tileset>
