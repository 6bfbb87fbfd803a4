<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="city_detail" tilewidth="330" tileheight="168" tilecount="40" columns="0">
 <tileoffset x="-20" y="12"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="112" height="64" source="tiles/city_detail/blood_trail.png"/>
 </tile>
 <tile id="1">
  <image width="330" height="168" source="tiles/city_detail/court.png"/>
 </tile>
 <tile id="2">
  <image width="130" height="62" source="tiles/city_detail/crack.png"/>
 </tile>
 <tile id="3">
  <image width="316" height="126" source="tiles/city_detail/crater.png"/>
 </tile>
 <tile id="4">
  <image width="160" height="78" source="tiles/city_detail/dirt_edge_1.png"/>
 </tile>
 <tile id="5">
  <image width="150" height="84" source="tiles/city_detail/dirt_edge_2.png"/>
 </tile>
 <tile id="6">
  <image width="108" height="64" source="tiles/city_detail/floes.png"/>
 </tile>
 <tile id="7">
  <image width="42" height="30" source="tiles/city_detail/flowers.png"/>
 </tile>
 <tile id="8">
  <image width="154" height="86" source="tiles/city_detail/grass_edge_1.png"/>
 </tile>
 <tile id="9">
  <image width="154" height="76" source="tiles/city_detail/grass_edge_2.png"/>
 </tile>
 <tile id="10">
  <image width="164" height="116" source="tiles/city_detail/helipad.png"/>
 </tile>
 <tile id="11">
  <image width="88" height="46" source="tiles/city_detail/kerb_ne.png"/>
 </tile>
 <tile id="12">
  <image width="158" height="46" source="tiles/city_detail/kerb_nw.png"/>
 </tile>
 <tile id="13">
  <image width="88" height="78" source="tiles/city_detail/kerb_se.png"/>
 </tile>
 <tile id="14">
  <image width="88" height="46" source="tiles/city_detail/kerb_sw.png"/>
 </tile>
 <tile id="15">
  <image width="72" height="40" source="tiles/city_detail/lane_line.png"/>
 </tile>
 <tile id="16">
  <image width="74" height="72" source="tiles/city_detail/lane_line_turned.png"/>
 </tile>
 <tile id="17">
  <image width="110" height="60" source="tiles/city_detail/litter.png"/>
 </tile>
 <tile id="18">
  <image width="172" height="24" source="tiles/city_detail/manhole.png"/>
 </tile>
 <tile id="19">
  <image width="208" height="42" source="tiles/city_detail/parking_bay.png"/>
 </tile>
 <tile id="20">
  <image width="256" height="92" source="tiles/city_detail/patch.png"/>
 </tile>
 <tile id="21">
  <image width="168" height="22" source="tiles/city_detail/pebbles.png"/>
 </tile>
 <tile id="22">
  <image width="120" height="60" source="tiles/city_detail/pothole.png"/>
 </tile>
 <tile id="23">
  <image width="86" height="128" source="tiles/city_detail/quay_ne.png"/>
 </tile>
 <tile id="24">
  <image width="86" height="96" source="tiles/city_detail/quay_nw.png"/>
 </tile>
 <tile id="25">
  <image width="88" height="96" source="tiles/city_detail/quay_se.png"/>
 </tile>
 <tile id="26">
  <image width="90" height="64" source="tiles/city_detail/quay_sw.png"/>
 </tile>
 <tile id="27">
  <image width="146" height="76" source="tiles/city_detail/rails.png"/>
 </tile>
 <tile id="28">
  <image width="50" height="48" source="tiles/city_detail/reeds.png"/>
 </tile>
 <tile id="29">
  <image width="112" height="62" source="tiles/city_detail/remains.png"/>
 </tile>
 <tile id="30">
  <image width="156" height="84" source="tiles/city_detail/shore.png"/>
 </tile>
 <tile id="31">
  <image width="130" height="68" source="tiles/city_detail/shrouds.png"/>
 </tile>
 <tile id="32">
  <image width="174" height="134" source="tiles/city_detail/skid_marks.png"/>
 </tile>
 <tile id="33">
  <image width="128" height="70" source="tiles/city_detail/spill.png"/>
 </tile>
 <tile id="34">
  <image width="180" height="38" source="tiles/city_detail/tufts.png"/>
 </tile>
 <tile id="35">
  <image width="156" height="84" source="tiles/city_detail/undergrowth_edge_1.png"/>
 </tile>
 <tile id="36">
  <image width="152" height="78" source="tiles/city_detail/water_edge_1.png"/>
 </tile>
 <tile id="37">
  <image width="152" height="78" source="tiles/city_detail/water_edge_2.png"/>
 </tile>
 <tile id="38">
  <image width="132" height="68" source="tiles/city_detail/zebra.png"/>
 </tile>
 <tile id="39">
  <image width="132" height="68" source="tiles/city_detail/zebra_turned.png"/>
 </tile>
</tileset>
