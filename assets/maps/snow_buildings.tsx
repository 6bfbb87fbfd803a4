<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="snow_buildings" tilewidth="570" tileheight="472" tilecount="69" columns="0">
 <tileoffset x="-144" y="72"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="278" height="208" source="tiles/snow_buildings/army_tent.png"/>
 </tile>
 <tile id="1">
  <image width="372" height="328" source="tiles/snow_buildings/bank_turned.png"/>
 </tile>
 <tile id="2">
  <image width="314" height="276" source="tiles/snow_buildings/barber.png"/>
 </tile>
 <tile id="3">
  <image width="436" height="290" source="tiles/snow_buildings/barn.png"/>
 </tile>
 <tile id="4">
  <image width="378" height="276" source="tiles/snow_buildings/bath_house.png"/>
 </tile>
 <tile id="5">
  <image width="372" height="388" source="tiles/snow_buildings/brick_flats_turned.png"/>
 </tile>
 <tile id="6">
  <image width="436" height="310" source="tiles/snow_buildings/brick_terrace.png"/>
 </tile>
 <tile id="7">
  <image width="432" height="310" source="tiles/snow_buildings/brick_terrace_turned.png"/>
 </tile>
 <tile id="8">
  <image width="288" height="240" source="tiles/snow_buildings/burnt_house.png"/>
 </tile>
 <tile id="9">
  <image width="288" height="240" source="tiles/snow_buildings/burnt_house_turned.png"/>
 </tile>
 <tile id="10">
  <image width="436" height="328" source="tiles/snow_buildings/burnt_terrace.png"/>
 </tile>
 <tile id="11">
  <image width="432" height="328" source="tiles/snow_buildings/burnt_terrace_turned.png"/>
 </tile>
 <tile id="12">
  <image width="378" height="314" source="tiles/snow_buildings/chalet.png"/>
 </tile>
 <tile id="13">
  <image width="378" height="312" source="tiles/snow_buildings/chalet_home.png"/>
 </tile>
 <tile id="14">
  <image width="372" height="346" source="tiles/snow_buildings/chalet_turned.png"/>
 </tile>
 <tile id="15">
  <image width="506" height="392" source="tiles/snow_buildings/cinema.png"/>
 </tile>
 <tile id="16">
  <image width="506" height="380" source="tiles/snow_buildings/cold_store.png"/>
 </tile>
 <tile id="17">
  <image width="296" height="260" source="tiles/snow_buildings/container_stack.png"/>
 </tile>
 <tile id="18">
  <image width="314" height="302" source="tiles/snow_buildings/corner_flats.png"/>
 </tile>
 <tile id="19">
  <image width="308" height="302" source="tiles/snow_buildings/corner_flats_turned.png"/>
 </tile>
 <tile id="20">
  <image width="506" height="350" source="tiles/snow_buildings/engine_shed.png"/>
 </tile>
 <tile id="21">
  <image width="504" height="352" source="tiles/snow_buildings/factory.png"/>
 </tile>
 <tile id="22">
  <image width="290" height="250" source="tiles/snow_buildings/fallen_house_turned.png"/>
 </tile>
 <tile id="23">
  <image width="378" height="382" source="tiles/snow_buildings/flats.png"/>
 </tile>
 <tile id="24">
  <image width="168" height="214" source="tiles/snow_buildings/fountain.png"/>
 </tile>
 <tile id="25">
  <image width="308" height="256" source="tiles/snow_buildings/gable_house.png"/>
 </tile>
 <tile id="26">
  <image width="304" height="256" source="tiles/snow_buildings/gable_house_turned.png"/>
 </tile>
 <tile id="27">
  <image width="392" height="416" source="tiles/snow_buildings/gantry_crane.png"/>
 </tile>
 <tile id="28">
  <image width="376" height="264" source="tiles/snow_buildings/general_store.png"/>
 </tile>
 <tile id="29">
  <image width="428" height="270" source="tiles/snow_buildings/grain_store_turned.png"/>
 </tile>
 <tile id="30">
  <image width="438" height="402" source="tiles/snow_buildings/gutted_mill.png"/>
 </tile>
 <tile id="31">
  <image width="356" height="254" source="tiles/snow_buildings/gutted_shop.png"/>
 </tile>
 <tile id="32">
  <image width="414" height="268" source="tiles/snow_buildings/hangar_turned.png"/>
 </tile>
 <tile id="33">
  <image width="298" height="262" source="tiles/snow_buildings/helicopter.png"/>
 </tile>
 <tile id="34">
  <image width="442" height="446" source="tiles/snow_buildings/hospital.png"/>
 </tile>
 <tile id="35">
  <image width="570" height="390" source="tiles/snow_buildings/library.png"/>
 </tile>
 <tile id="36">
  <image width="372" height="264" source="tiles/snow_buildings/log_cabin.png"/>
 </tile>
 <tile id="37">
  <image width="506" height="378" source="tiles/snow_buildings/machine_shop.png"/>
 </tile>
 <tile id="38">
  <image width="308" height="302" source="tiles/snow_buildings/noodle_shop_turned.png"/>
 </tile>
 <tile id="39">
  <image width="212" height="202" source="tiles/snow_buildings/oil_tank.png"/>
 </tile>
 <tile id="40">
  <image width="266" height="368" source="tiles/snow_buildings/pagoda.png"/>
 </tile>
 <tile id="41">
  <image width="268" height="276" source="tiles/snow_buildings/pavilion.png"/>
 </tile>
 <tile id="42">
  <image width="314" height="294" source="tiles/snow_buildings/plaster_house.png"/>
 </tile>
 <tile id="43">
  <image width="308" height="294" source="tiles/snow_buildings/plaster_house_turned.png"/>
 </tile>
 <tile id="44">
  <image width="372" height="326" source="tiles/snow_buildings/post_office_turned.png"/>
 </tile>
 <tile id="45">
  <image width="442" height="358" source="tiles/snow_buildings/precinct.png"/>
 </tile>
 <tile id="46">
  <image width="302" height="238" source="tiles/snow_buildings/pump_house.png"/>
 </tile>
 <tile id="47">
  <image width="298" height="238" source="tiles/snow_buildings/pump_house_turned.png"/>
 </tile>
 <tile id="48">
  <image width="156" height="382" source="tiles/snow_buildings/radio_mast.png"/>
 </tile>
 <tile id="49">
  <image width="436" height="328" source="tiles/snow_buildings/row_houses.png"/>
 </tile>
 <tile id="50">
  <image width="356" height="256" source="tiles/snow_buildings/ruin.png"/>
 </tile>
 <tile id="51">
  <image width="414" height="266" source="tiles/snow_buildings/rusty_hangar_turned.png"/>
 </tile>
 <tile id="52">
  <image width="506" height="392" source="tiles/snow_buildings/sawmill.png"/>
 </tile>
 <tile id="53">
  <image width="234" height="202" source="tiles/snow_buildings/shed.png"/>
 </tile>
 <tile id="54">
  <image width="228" height="170" source="tiles/snow_buildings/shed_turned.png"/>
 </tile>
 <tile id="55">
  <image width="440" height="408" source="tiles/snow_buildings/shelled_block.png"/>
 </tile>
 <tile id="56">
  <image width="196" height="256" source="tiles/snow_buildings/silo.png"/>
 </tile>
 <tile id="57">
  <image width="254" height="364" source="tiles/snow_buildings/smokestack.png"/>
 </tile>
 <tile id="58">
  <image width="570" height="352" source="tiles/snow_buildings/supermarket.png"/>
 </tile>
 <tile id="59">
  <image width="314" height="294" source="tiles/snow_buildings/tea_house.png"/>
 </tile>
 <tile id="60">
  <image width="436" height="386" source="tiles/snow_buildings/tenement_turned.png"/>
 </tile>
 <tile id="61">
  <image width="442" height="472" source="tiles/snow_buildings/tower_block.png"/>
 </tile>
 <tile id="62">
  <image width="436" height="472" source="tiles/snow_buildings/tower_block_turned.png"/>
 </tile>
 <tile id="63">
  <image width="308" height="304" source="tiles/snow_buildings/town_house_turned.png"/>
 </tile>
 <tile id="64">
  <image width="296" height="244" source="tiles/snow_buildings/trapper_hut_turned.png"/>
 </tile>
 <tile id="65">
  <image width="378" height="312" source="tiles/snow_buildings/villa.png"/>
 </tile>
 <tile id="66">
  <image width="232" height="366" source="tiles/snow_buildings/water_tower.png"/>
 </tile>
 <tile id="67">
  <image width="442" height="360" source="tiles/snow_buildings/workers_hostel.png"/>
 </tile>
 <tile id="68">
  <image width="436" height="360" source="tiles/snow_buildings/workers_hostel_turned.png"/>
 </tile>
</tileset>
