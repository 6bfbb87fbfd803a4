<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="city_detail" tilewidth="330" tileheight="168" tilecount="50" columns="0">
 <tileoffset x="-20" y="12"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="128" height="64" source="tiles/city_detail/bicycle.png"/>
 </tile>
 <tile id="1">
  <image width="112" height="64" source="tiles/city_detail/blood_trail.png"/>
 </tile>
 <tile id="2">
  <image width="330" height="168" source="tiles/city_detail/court.png"/>
 </tile>
 <tile id="3">
  <image width="140" height="54" source="tiles/city_detail/crack.png"/>
 </tile>
 <tile id="4">
  <image width="316" height="126" source="tiles/city_detail/crater.png"/>
 </tile>
 <tile id="5">
  <image width="160" height="78" source="tiles/city_detail/dirt_edge_1.png"/>
 </tile>
 <tile id="6">
  <image width="150" height="84" source="tiles/city_detail/dirt_edge_2.png"/>
 </tile>
 <tile id="7">
  <image width="158" height="80" source="tiles/city_detail/dirt_edge_3.png"/>
 </tile>
 <tile id="8">
  <image width="108" height="64" source="tiles/city_detail/floes.png"/>
 </tile>
 <tile id="9">
  <image width="42" height="30" source="tiles/city_detail/flowers.png"/>
 </tile>
 <tile id="10">
  <image width="154" height="86" source="tiles/city_detail/grass_edge_1.png"/>
 </tile>
 <tile id="11">
  <image width="154" height="76" source="tiles/city_detail/grass_edge_2.png"/>
 </tile>
 <tile id="12">
  <image width="164" height="116" source="tiles/city_detail/helipad.png"/>
 </tile>
 <tile id="13">
  <image width="120" height="70" source="tiles/city_detail/ice_patch.png"/>
 </tile>
 <tile id="14">
  <image width="88" height="46" source="tiles/city_detail/kerb_ne.png"/>
 </tile>
 <tile id="15">
  <image width="88" height="46" source="tiles/city_detail/kerb_ne_worn.png"/>
 </tile>
 <tile id="16">
  <image width="164" height="46" source="tiles/city_detail/kerb_nw.png"/>
 </tile>
 <tile id="17">
  <image width="164" height="46" source="tiles/city_detail/kerb_nw_worn.png"/>
 </tile>
 <tile id="18">
  <image width="88" height="84" source="tiles/city_detail/kerb_se.png"/>
 </tile>
 <tile id="19">
  <image width="100" height="52" source="tiles/city_detail/kerb_sw.png"/>
 </tile>
 <tile id="20">
  <image width="74" height="40" source="tiles/city_detail/lane_line.png"/>
 </tile>
 <tile id="21">
  <image width="74" height="72" source="tiles/city_detail/lane_line_turned.png"/>
 </tile>
 <tile id="22">
  <image width="110" height="64" source="tiles/city_detail/litter.png"/>
 </tile>
 <tile id="23">
  <image width="122" height="68" source="tiles/city_detail/luggage.png"/>
 </tile>
 <tile id="24">
  <image width="172" height="24" source="tiles/city_detail/manhole.png"/>
 </tile>
 <tile id="25">
  <image width="124" height="68" source="tiles/city_detail/old_blood.png"/>
 </tile>
 <tile id="26">
  <image width="208" height="42" source="tiles/city_detail/parking_bay.png"/>
 </tile>
 <tile id="27">
  <image width="258" height="98" source="tiles/city_detail/patch.png"/>
 </tile>
 <tile id="28">
  <image width="132" height="66" source="tiles/city_detail/planks.png"/>
 </tile>
 <tile id="29">
  <image width="132" height="64" source="tiles/city_detail/pothole.png"/>
 </tile>
 <tile id="30">
  <image width="118" height="60" source="tiles/city_detail/potsherds.png"/>
 </tile>
 <tile id="31">
  <image width="86" height="128" source="tiles/city_detail/quay_ne.png"/>
 </tile>
 <tile id="32">
  <image width="86" height="96" source="tiles/city_detail/quay_nw.png"/>
 </tile>
 <tile id="33">
  <image width="88" height="96" source="tiles/city_detail/quay_se.png"/>
 </tile>
 <tile id="34">
  <image width="90" height="64" source="tiles/city_detail/quay_sw.png"/>
 </tile>
 <tile id="35">
  <image width="146" height="76" source="tiles/city_detail/rails.png"/>
 </tile>
 <tile id="36">
  <image width="50" height="48" source="tiles/city_detail/reeds.png"/>
 </tile>
 <tile id="37">
  <image width="112" height="62" source="tiles/city_detail/remains.png"/>
 </tile>
 <tile id="38">
  <image width="122" height="64" source="tiles/city_detail/scattered_bones.png"/>
 </tile>
 <tile id="39">
  <image width="290" height="92" source="tiles/city_detail/shore.png"/>
 </tile>
 <tile id="40">
  <image width="130" height="68" source="tiles/city_detail/shrouds.png"/>
 </tile>
 <tile id="41">
  <image width="174" height="134" source="tiles/city_detail/skid_marks.png"/>
 </tile>
 <tile id="42">
  <image width="120" height="70" source="tiles/city_detail/spill.png"/>
 </tile>
 <tile id="43">
  <image width="132" height="66" source="tiles/city_detail/torn_rug.png"/>
 </tile>
 <tile id="44">
  <image width="188" height="132" source="tiles/city_detail/tyre_tracks.png"/>
 </tile>
 <tile id="45">
  <image width="156" height="84" source="tiles/city_detail/undergrowth_edge_1.png"/>
 </tile>
 <tile id="46">
  <image width="152" height="78" source="tiles/city_detail/water_edge_1.png"/>
 </tile>
 <tile id="47">
  <image width="152" height="78" source="tiles/city_detail/water_edge_2.png"/>
 </tile>
 <tile id="48">
  <image width="132" height="68" source="tiles/city_detail/zebra.png"/>
 </tile>
 <tile id="49">
  <image width="132" height="68" source="tiles/city_detail/zebra_turned.png"/>
 </tile>
</tileset>
