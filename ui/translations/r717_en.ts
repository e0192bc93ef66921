<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ChartReadout</name>
    <message>
        <source>жидкость</source>
        <translation>liquid</translation>
    </message>
    <message>
        <source>пар</source>
        <translation>vapour</translation>
    </message>
    <message>
        <source>влажный пар</source>
        <translation>wet vapour</translation>
    </message>
    <message>
        <source>сверхкритическая область</source>
        <translation>supercritical region</translation>
    </message>
</context>
<context>
    <name>CycleWindow</name>
    <message>
        <source>Холодильный коэффициент ε</source>
        <translation>Coefficient of performance ε</translation>
    </message>
    <message>
        <source>Холодопроизводительность Q0</source>
        <translation>Refrigerating capacity Q0</translation>
    </message>
    <message>
        <source>Удельная работа сжатия w</source>
        <translation>Specific compression work w</translation>
    </message>
    <message>
        <source>Расход через испаритель</source>
        <translation>Mass flow through the evaporator</translation>
    </message>
    <message>
        <source>Мощность сжатия P</source>
        <translation>Compression power P</translation>
    </message>
    <message>
        <source>Тепловой поток конденсатора Qk</source>
        <translation>Condenser heat flow Qk</translation>
    </message>
    <message>
        <source>Объём всасывания</source>
        <translation>Suction volume flow</translation>
    </message>
    <message>
        <source>Отношение давлений pk/p0</source>
        <translation>Pressure ratio pk/p0</translation>
    </message>
    <message>
        <source>Температура нагнетания</source>
        <translation>Discharge temperature</translation>
    </message>
    <message>
        <source>Степень сухости на входе в испаритель</source>
        <translation>Vapour quality at the evaporator inlet</translation>
    </message>
    <message>
        <source>Промежуточное давление pm</source>
        <translation>Intermediate pressure pm</translation>
    </message>
    <message>
        <source>Промежуточная температура tm</source>
        <translation>Intermediate temperature tm</translation>
    </message>
    <message>
        <source>Расход ступени низкого давления</source>
        <translation>Low-stage mass flow</translation>
    </message>
    <message>
        <source>Расход ступени высокого давления</source>
        <translation>High-stage mass flow</translation>
    </message>
    <message>
        <source>Мощность ступени низкого давления</source>
        <translation>Low-stage power</translation>
    </message>
    <message>
        <source>Мощность ступени высокого давления</source>
        <translation>High-stage power</translation>
    </message>
    <message>
        <source>Нагнетание ступени низкого давления</source>
        <translation>Low-stage discharge temperature</translation>
    </message>
    <message>
        <source>Нагнетание ступени высокого давления</source>
        <translation>High-stage discharge temperature</translation>
    </message>
    <message>
        <source>Отношение давлений ступени низкого давления</source>
        <translation>Low-stage pressure ratio</translation>
    </message>
    <message>
        <source>Отношение давлений ступени высокого давления</source>
        <translation>High-stage pressure ratio</translation>
    </message>
    <message>
        <source>Температура кипения t0 [°C]</source>
        <translation>Evaporating temperature t0 [°C]</translation>
    </message>
    <message>
        <source>Температура конденсации tk [°C]</source>
        <translation>Condensing temperature tk [°C]</translation>
    </message>
    <message>
        <source>Перегрев пара на всасывании [K]</source>
        <translation>Suction superheat [K]</translation>
    </message>
    <message>
        <source>Переохлаждение жидкости [K]</source>
        <translation>Liquid subcooling [K]</translation>
    </message>
    <message>
        <source>Изоэнтропный КПД компрессора η</source>
        <translation>Compressor isentropic efficiency η</translation>
    </message>
    <message>
        <source>Холодопроизводительность Q0 [kW]</source>
        <translation>Refrigerating capacity Q0 [kW]</translation>
    </message>
    <message>
        <source>Промежуточная температура tm [°C]</source>
        <translation>Intermediate temperature tm [°C]</translation>
    </message>
    <message>
        <source>Холодильный цикл</source>
        <translation>Refrigeration cycle</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать результаты в буфер обмена (таблица)</source>
        <translation>Copy the results to the clipboard (as a table)</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Двухступенчатый цикл</source>
        <translation>Two-stage cycle</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Два компрессора и открытый промежуточный сосуд</source>
        <translation>Two compressors and an open flash intercooler</translation>
    </message>
    <message>
        <source>Пустое поле: промежуточное давление pm = √(p0·pk)</source>
        <translation>Empty field: intermediate pressure pm = √(p0·pk)</translation>
    </message>
    <message>
        <source>Введите значение: %1.</source>
        <translation>Enter a value: %1.</translation>
    </message>
    <message>
        <source>«%1» не число: %2.</source>
        <translation>“%1” is not a number: %2.</translation>
    </message>
    <message>
        <source>Значение вне допустимого диапазона (поле выделено красным).</source>
        <translation>A value is out of its range (the field is shown in red).</translation>
    </message>
    <message>
        <source>Цикл не рассчитан: %1</source>
        <translation>The cycle could not be computed: %1</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>R717 Аммиак</source>
        <translation>R717 Ammonia</translation>
    </message>
    <message>
        <source>Энтальпия [kJ/kg]</source>
        <translation>Enthalpy [kJ/kg]</translation>
    </message>
    <message>
        <source>Давление [Bar]abs</source>
        <translation>Pressure [Bar]abs</translation>
    </message>
</context>
<context>
    <name>OutputModule</name>
    <message>
        <source>нет модуля сохранения SVG и печати «%1» (искали: %2)</source>
        <translation>the SVG saving and printing module “%1” is missing (looked for: %2)</translation>
    </message>
    <message>
        <source>не удалось загрузить модуль сохранения SVG и печати «%1»: %2</source>
        <translation>could not load the SVG saving and printing module “%1”: %2</translation>
    </message>
    <message>
        <source>модуль сохранения SVG и печати «%1» не от этой версии программы</source>
        <translation>the SVG saving and printing module “%1” is not of this version of the program</translation>
    </message>
</context>
<context>
    <name>PrintChart</name>
    <message>
        <source>нет места для диаграммы</source>
        <translation>there is no room for the diagram</translation>
    </message>
    <message>
        <source>принтер не начал печать</source>
        <translation>the printer did not start printing</translation>
    </message>
</context>
<context>
    <name>SaveImage</name>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>не удалось нарисовать диаграмму</source>
        <translation>the diagram could not be drawn</translation>
    </message>
    <message>
        <source>не хватило памяти для изображения</source>
        <translation>not enough memory for the image</translation>
    </message>
    <message>
        <source>недопустимый размер страницы</source>
        <translation>the page size is not valid</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>у диаграммы нет размера</source>
        <translation>the diagram has no size</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>Октябрь 2012</source>
        <translation>October 2012</translation>
    </message>
    <message>
        <source>Расчёт свойств аммиака и p–h диаграмма</source>
        <translation>Ammonia properties and the p–h diagram</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>R717 Аммиак</source>
        <translation>R717 Ammonia</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Расчёт</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Холодильный цикл...</source>
        <translation>Refrigeration cycle...</translation>
    </message>
    <message>
        <source>Давление</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Давление/ bubble and dew pressure [Bar]abs</source>
        <translation>Pressure/ bubble and dew pressure [Bar]abs</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Температура/ bubble and dew temperature [C]</source>
        <translation>Temperature/ bubble and dew temperature [C]</translation>
    </message>
    <message>
        <source>Энтальпия жидкость</source>
        <translation>Enthalpy, liquid</translation>
    </message>
    <message>
        <source>Энтальпия/ Specific enthalpy [kJ/kg]  Saturated liquid</source>
        <translation>Enthalpy/ Specific enthalpy [kJ/kg]  Saturated liquid</translation>
    </message>
    <message>
        <source>Удельный объём жидкость</source>
        <translation>Specific volume, liquid</translation>
    </message>
    <message>
        <source>Удельный объём/ Specific volume [m3/kg]  Saturated liquid</source>
        <translation>Specific volume/ Specific volume [m3/kg]  Saturated liquid</translation>
    </message>
    <message>
        <source>Динамическая вязкость жидкость</source>
        <translation>Dynamic viscosity, liquid</translation>
    </message>
    <message>
        <source>Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated liquid </source>
        <translation>Dynamic viscosity/ Dynamic viscosity [Pa s]  Saturated liquid </translation>
    </message>
    <message>
        <source>Теплопроводность жидкость</source>
        <translation>Thermal conductivity, liquid</translation>
    </message>
    <message>
        <source>Теплопроводность/ Thermal conductivity [W/m K] Saturated liquid</source>
        <translation>Thermal conductivity/ Thermal conductivity [W/m K] Saturated liquid</translation>
    </message>
    <message>
        <source>Энтальпия пар</source>
        <translation>Enthalpy, vapour</translation>
    </message>
    <message>
        <source>Энтальпия/ Specific enthalpy [kJ/kg]  Saturated vapor</source>
        <translation>Enthalpy/ Specific enthalpy [kJ/kg]  Saturated vapor</translation>
    </message>
    <message>
        <source>Удельный объём пар</source>
        <translation>Specific volume, vapour</translation>
    </message>
    <message>
        <source>Удельный объём/ Specific volume [m3/kg]  Saturated vapor</source>
        <translation>Specific volume/ Specific volume [m3/kg]  Saturated vapor</translation>
    </message>
    <message>
        <source>Динамическая вязкость пар</source>
        <translation>Dynamic viscosity, vapour</translation>
    </message>
    <message>
        <source>Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated vapor</source>
        <translation>Dynamic viscosity/ Dynamic viscosity [Pa s]  Saturated vapor</translation>
    </message>
    <message>
        <source>Теплопроводность пар</source>
        <translation>Thermal conductivity, vapour</translation>
    </message>
    <message>
        <source>Теплопроводность/ Thermal conductivity [W/m K] Saturated vapor</source>
        <translation>Thermal conductivity/ Thermal conductivity [W/m K] Saturated vapor</translation>
    </message>
    <message>
        <source>Давление/ Pressure [Bar]abs Superheated vapor</source>
        <translation>Pressure/ Pressure [Bar]abs Superheated vapor</translation>
    </message>
    <message>
        <source>Температура/ Temperature [C] Superheated vapor</source>
        <translation>Temperature/ Temperature [C] Superheated vapor</translation>
    </message>
    <message>
        <source>Энтальпия</source>
        <translation>Enthalpy</translation>
    </message>
    <message>
        <source>Энтальпия/ Specific enthalpy [kJ/kg] Superheated vapor</source>
        <translation>Enthalpy/ Specific enthalpy [kJ/kg] Superheated vapor</translation>
    </message>
    <message>
        <source>Энтропия</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Энтропия/ Specific entropy[kJ/(kg K)] Superheated vapor </source>
        <translation>Entropy/ Specific entropy[kJ/(kg K)] Superheated vapor </translation>
    </message>
    <message>
        <source>Удельный объём</source>
        <translation>Specific volume</translation>
    </message>
    <message>
        <source>Удельный объём/ Specific volume [m3/kg] Superheated vapor</source>
        <translation>Specific volume/ Specific volume [m3/kg] Superheated vapor</translation>
    </message>
    <message>
        <source>Динамическая вязкость</source>
        <translation>Dynamic viscosity</translation>
    </message>
    <message>
        <source>Динамическая вязкость/ Dynamic viscosity [Pa s] Superheated vapor</source>
        <translation>Dynamic viscosity/ Dynamic viscosity [Pa s] Superheated vapor</translation>
    </message>
    <message>
        <source>Теплопроводность</source>
        <translation>Thermal conductivity</translation>
    </message>
    <message>
        <source>Теплопроводность/ Thermal conductivity [W/m K] Superheated vapor</source>
        <translation>Thermal conductivity/ Thermal conductivity [W/m K] Superheated vapor</translation>
    </message>
    <message>
        <source>На линии насыщения</source>
        <translation>On the saturation line</translation>
    </message>
    <message>
        <source>Пар</source>
        <translation>Vapour</translation>
    </message>
    <message>
        <source>По данным...</source>
        <translation>Data source...</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Экспорт изображения</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Копировать значения</source>
        <translation>Copy values</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Изображение скопировано в буфер обмена</source>
        <translation>The image has been copied to the clipboard</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Классическая модель</source>
        <translation>Classic model</translation>
    </message>
    <message>
        <source>Классическая модель/ корреляции линии насыщения, уравнение состояния пара, свойства насыщенной жидкости; энтропия на 2,985 кДж/(кг К) выше, чем по IIR</source>
        <translation>Classic model/ saturation-line correlations, a vapour equation of state, saturated-liquid properties; entropy 2.985 kJ/(kg K) above the IIR convention</translation>
    </message>
    <message>
        <source>Эталонная модель</source>
        <translation>Reference model</translation>
    </message>
    <message>
        <source>Эталонная модель/ уравнение состояния Gao et al. 2023, вязкость и теплопроводность Monogenidou et al. 2018; энтальпия и энтропия по IIR</source>
        <translation>Reference model/ the Gao et al. 2023 equation of state, Monogenidou et al. 2018 viscosity and thermal conductivity; enthalpy and entropy by the IIR convention</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Изоэнтропы</source>
        <translation>Isentropes</translation>
    </message>
    <message>
        <source>Изохоры</source>
        <translation>Isochores</translation>
    </message>
    <message>
        <source>Линии степени сухости</source>
        <translation>Lines of constant quality</translation>
    </message>
    <message>
        <source>Сохранить изображение...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>Сохранить изображение/ диаграмма в файле PNG, SVG или PDF</source>
        <translation>Save image/ the diagram as a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Печать/ диаграмма на альбомном листе, с предварительным просмотром</source>
        <translation>Print/ the diagram on a landscape page, with a preview</translation>
    </message>
    <message>
        <source>Печать диаграммы</source>
        <translation>Print the diagram</translation>
    </message>
    <message>
        <source>Не удалось напечатать диаграмму: %1</source>
        <translation>The diagram could not be printed: %1</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save image</translation>
    </message>
</context>
</TS>
