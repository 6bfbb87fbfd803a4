<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="desert_detail" tilewidth="316" tileheight="132" tilecount="31" columns="0">
 <tileoffset x="-20" y="12"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="316" height="126" source="tiles/desert_detail/crater.png"/>
 </tile>
 <tile id="1">
  <image width="108" height="66" source="tiles/desert_detail/fallen_sign.png"/>
 </tile>
 <tile id="2">
  <image width="120" height="62" source="tiles/desert_detail/footprints.png"/>
 </tile>
 <tile id="3">
  <image width="152" height="82" source="tiles/desert_detail/hardpan_edge_1.png"/>
 </tile>
 <tile id="4">
  <image width="156" height="76" source="tiles/desert_detail/hardpan_edge_2.png"/>
 </tile>
 <tile id="5">
  <image width="88" height="46" source="tiles/desert_detail/kerb_ne.png"/>
 </tile>
 <tile id="6">
  <image width="88" height="46" source="tiles/desert_detail/kerb_ne_worn.png"/>
 </tile>
 <tile id="7">
  <image width="164" height="46" source="tiles/desert_detail/kerb_nw.png"/>
 </tile>
 <tile id="8">
  <image width="164" height="46" source="tiles/desert_detail/kerb_nw_worn.png"/>
 </tile>
 <tile id="9">
  <image width="88" height="84" source="tiles/desert_detail/kerb_se.png"/>
 </tile>
 <tile id="10">
  <image width="88" height="84" source="tiles/desert_detail/kerb_se_worn.png"/>
 </tile>
 <tile id="11">
  <image width="100" height="52" source="tiles/desert_detail/kerb_sw.png"/>
 </tile>
 <tile id="12">
  <image width="100" height="52" source="tiles/desert_detail/kerb_sw_worn.png"/>
 </tile>
 <tile id="13">
  <image width="252" height="72" source="tiles/desert_detail/patch.png"/>
 </tile>
 <tile id="14">
  <image width="168" height="22" source="tiles/desert_detail/pebbles.png"/>
 </tile>
 <tile id="15">
  <image width="132" height="64" source="tiles/desert_detail/pothole.png"/>
 </tile>
 <tile id="16">
  <image width="146" height="76" source="tiles/desert_detail/rails.png"/>
 </tile>
 <tile id="17">
  <image width="112" height="62" source="tiles/desert_detail/remains.png"/>
 </tile>
 <tile id="18">
  <image width="150" height="80" source="tiles/desert_detail/sand_edge_1.png"/>
 </tile>
 <tile id="19">
  <image width="152" height="76" source="tiles/desert_detail/sand_edge_2.png"/>
 </tile>
 <tile id="20">
  <image width="152" height="76" source="tiles/desert_detail/scree_edge_1.png"/>
 </tile>
 <tile id="21">
  <image width="290" height="90" source="tiles/desert_detail/shore.png"/>
 </tile>
 <tile id="22">
  <image width="134" height="62" source="tiles/desert_detail/spill.png"/>
 </tile>
 <tile id="23">
  <image width="122" height="68" source="tiles/desert_detail/tracks.png"/>
 </tile>
 <tile id="24">
  <image width="108" height="68" source="tiles/desert_detail/tracks_turned.png"/>
 </tile>
 <tile id="25">
  <image width="188" height="132" source="tiles/desert_detail/tyre_tracks.png"/>
 </tile>
 <tile id="26">
  <image width="196" height="100" source="tiles/desert_detail/tyre_tracks_turned.png"/>
 </tile>
 <tile id="27">
  <image width="152" height="78" source="tiles/desert_detail/water_edge_1.png"/>
 </tile>
 <tile id="28">
  <image width="152" height="78" source="tiles/desert_detail/water_edge_2.png"/>
 </tile>
 <tile id="29">
  <image width="132" height="68" source="tiles/desert_detail/zebra.png"/>
 </tile>
 <tile id="30">
  <image width="132" height="68" source="tiles/desert_detail/zebra_turned.png"/>
 </tile>
</tileset>
