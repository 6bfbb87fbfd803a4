<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="city_buildings" tilewidth="506" tileheight="472" tilecount="78" columns="0">
 <tileoffset x="-144" y="72"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="278" height="208" source="tiles/city_buildings/army_tent.png"/>
 </tile>
 <tile id="1">
  <image width="378" height="296" source="tiles/city_buildings/bank.png"/>
 </tile>
 <tile id="2">
  <image width="372" height="328" source="tiles/city_buildings/bank_turned.png"/>
 </tile>
 <tile id="3">
  <image width="314" height="276" source="tiles/city_buildings/barber.png"/>
 </tile>
 <tile id="4">
  <image width="378" height="276" source="tiles/city_buildings/bath_house.png"/>
 </tile>
 <tile id="5">
  <image width="378" height="356" source="tiles/city_buildings/brick_flats.png"/>
 </tile>
 <tile id="6">
  <image width="436" height="310" source="tiles/city_buildings/brick_terrace.png"/>
 </tile>
 <tile id="7">
  <image width="432" height="310" source="tiles/city_buildings/brick_terrace_turned.png"/>
 </tile>
 <tile id="8">
  <image width="368" height="278" source="tiles/city_buildings/bungalow_turned.png"/>
 </tile>
 <tile id="9">
  <image width="288" height="240" source="tiles/city_buildings/burnt_house.png"/>
 </tile>
 <tile id="10">
  <image width="288" height="240" source="tiles/city_buildings/burnt_house_turned.png"/>
 </tile>
 <tile id="11">
  <image width="436" height="328" source="tiles/city_buildings/burnt_terrace.png"/>
 </tile>
 <tile id="12">
  <image width="500" height="360" source="tiles/city_buildings/cinema_turned.png"/>
 </tile>
 <tile id="13">
  <image width="506" height="418" source="tiles/city_buildings/clinic.png"/>
 </tile>
 <tile id="14">
  <image width="296" height="260" source="tiles/city_buildings/container_stack.png"/>
 </tile>
 <tile id="15">
  <image width="378" height="276" source="tiles/city_buildings/convenience_shop.png"/>
 </tile>
 <tile id="16">
  <image width="314" height="302" source="tiles/city_buildings/corner_flats.png"/>
 </tile>
 <tile id="17">
  <image width="308" height="302" source="tiles/city_buildings/corner_flats_turned.png"/>
 </tile>
 <tile id="18">
  <image width="368" height="296" source="tiles/city_buildings/cottage_turned.png"/>
 </tile>
 <tile id="19">
  <image width="378" height="250" source="tiles/city_buildings/diner.png"/>
 </tile>
 <tile id="20">
  <image width="500" height="320" source="tiles/city_buildings/factory_turned.png"/>
 </tile>
 <tile id="21">
  <image width="290" height="250" source="tiles/city_buildings/fallen_house_turned.png"/>
 </tile>
 <tile id="22">
  <image width="372" height="264" source="tiles/city_buildings/farm_house.png"/>
 </tile>
 <tile id="23">
  <image width="368" height="296" source="tiles/city_buildings/farm_house_turned.png"/>
 </tile>
 <tile id="24">
  <image width="270" height="378" source="tiles/city_buildings/ferris_wheel.png"/>
 </tile>
 <tile id="25">
  <image width="372" height="414" source="tiles/city_buildings/flats_turned.png"/>
 </tile>
 <tile id="26">
  <image width="168" height="214" source="tiles/city_buildings/fountain.png"/>
 </tile>
 <tile id="27">
  <image width="378" height="296" source="tiles/city_buildings/freight_office.png"/>
 </tile>
 <tile id="28">
  <image width="308" height="256" source="tiles/city_buildings/gable_house.png"/>
 </tile>
 <tile id="29">
  <image width="304" height="256" source="tiles/city_buildings/gable_house_turned.png"/>
 </tile>
 <tile id="30">
  <image width="392" height="416" source="tiles/city_buildings/gantry_crane.png"/>
 </tile>
 <tile id="31">
  <image width="378" height="266" source="tiles/city_buildings/garage.png"/>
 </tile>
 <tile id="32">
  <image width="428" height="270" source="tiles/city_buildings/grain_store_turned.png"/>
 </tile>
 <tile id="33">
  <image width="336" height="202" source="tiles/city_buildings/greenhouse.png"/>
 </tile>
 <tile id="34">
  <image width="438" height="402" source="tiles/city_buildings/gutted_mill.png"/>
 </tile>
 <tile id="35">
  <image width="356" height="286" source="tiles/city_buildings/gutted_shop_turned.png"/>
 </tile>
 <tile id="36">
  <image width="408" height="268" source="tiles/city_buildings/hangar_turned.png"/>
 </tile>
 <tile id="37">
  <image width="378" height="296" source="tiles/city_buildings/hardware_shop.png"/>
 </tile>
 <tile id="38">
  <image width="288" height="304" source="tiles/city_buildings/headframe.png"/>
 </tile>
 <tile id="39">
  <image width="298" height="262" source="tiles/city_buildings/helicopter.png"/>
 </tile>
 <tile id="40">
  <image width="506" height="378" source="tiles/city_buildings/machine_shop.png"/>
 </tile>
 <tile id="41">
  <image width="308" height="302" source="tiles/city_buildings/noodle_shop_turned.png"/>
 </tile>
 <tile id="42">
  <image width="212" height="202" source="tiles/city_buildings/oil_tank.png"/>
 </tile>
 <tile id="43">
  <image width="268" height="276" source="tiles/city_buildings/pavilion.png"/>
 </tile>
 <tile id="44">
  <image width="306" height="286" source="tiles/city_buildings/petrol_pumps.png"/>
 </tile>
 <tile id="45">
  <image width="376" height="248" source="tiles/city_buildings/petrol_shop.png"/>
 </tile>
 <tile id="46">
  <image width="378" height="276" source="tiles/city_buildings/pharmacy.png"/>
 </tile>
 <tile id="47">
  <image width="314" height="294" source="tiles/city_buildings/plaster_house.png"/>
 </tile>
 <tile id="48">
  <image width="506" height="418" source="tiles/city_buildings/police_station.png"/>
 </tile>
 <tile id="49">
  <image width="372" height="326" source="tiles/city_buildings/post_office_turned.png"/>
 </tile>
 <tile id="50">
  <image width="302" height="238" source="tiles/city_buildings/pump_house.png"/>
 </tile>
 <tile id="51">
  <image width="298" height="238" source="tiles/city_buildings/pump_house_turned.png"/>
 </tile>
 <tile id="52">
  <image width="158" height="334" source="tiles/city_buildings/pylon.png"/>
 </tile>
 <tile id="53">
  <image width="264" height="272" source="tiles/city_buildings/radar.png"/>
 </tile>
 <tile id="54">
  <image width="156" height="382" source="tiles/city_buildings/radio_mast.png"/>
 </tile>
 <tile id="55">
  <image width="284" height="256" source="tiles/city_buildings/rock_towers.png"/>
 </tile>
 <tile id="56">
  <image width="436" height="328" source="tiles/city_buildings/row_houses.png"/>
 </tile>
 <tile id="57">
  <image width="432" height="328" source="tiles/city_buildings/row_houses_turned.png"/>
 </tile>
 <tile id="58">
  <image width="356" height="256" source="tiles/city_buildings/ruin.png"/>
 </tile>
 <tile id="59">
  <image width="358" height="288" source="tiles/city_buildings/ruin_turned.png"/>
 </tile>
 <tile id="60">
  <image width="408" height="266" source="tiles/city_buildings/rusty_hangar_turned.png"/>
 </tile>
 <tile id="61">
  <image width="372" height="264" source="tiles/city_buildings/safe_house.png"/>
 </tile>
 <tile id="62">
  <image width="506" height="360" source="tiles/city_buildings/school.png"/>
 </tile>
 <tile id="63">
  <image width="234" height="202" source="tiles/city_buildings/shed.png"/>
 </tile>
 <tile id="64">
  <image width="440" height="408" source="tiles/city_buildings/shelled_block.png"/>
 </tile>
 <tile id="65">
  <image width="196" height="256" source="tiles/city_buildings/silo.png"/>
 </tile>
 <tile id="66">
  <image width="254" height="364" source="tiles/city_buildings/smokestack.png"/>
 </tile>
 <tile id="67">
  <image width="308" height="294" source="tiles/city_buildings/tea_house_turned.png"/>
 </tile>
 <tile id="68">
  <image width="442" height="386" source="tiles/city_buildings/tenement.png"/>
 </tile>
 <tile id="69">
  <image width="436" height="386" source="tiles/city_buildings/tenement_turned.png"/>
 </tile>
 <tile id="70">
  <image width="442" height="472" source="tiles/city_buildings/tower_block.png"/>
 </tile>
 <tile id="71">
  <image width="314" height="304" source="tiles/city_buildings/town_house.png"/>
 </tile>
 <tile id="72">
  <image width="308" height="304" source="tiles/city_buildings/town_house_turned.png"/>
 </tile>
 <tile id="73">
  <image width="372" height="344" source="tiles/city_buildings/villa_turned.png"/>
 </tile>
 <tile id="74">
  <image width="506" height="386" source="tiles/city_buildings/warehouse.png"/>
 </tile>
 <tile id="75">
  <image width="232" height="366" source="tiles/city_buildings/water_tower.png"/>
 </tile>
 <tile id="76">
  <image width="442" height="360" source="tiles/city_buildings/workers_hostel.png"/>
 </tile>
 <tile id="77">
  <image width="436" height="360" source="tiles/city_buildings/workers_hostel_turned.png"/>
 </tile>
</tileset>
