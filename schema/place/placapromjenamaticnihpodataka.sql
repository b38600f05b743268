-- The first of the payroll's snapshot values that the employee's master data no longer give (the
-- municipality, the surtax, the rates and limits, the relief coefficient, the personal factor,
-- the contribution set, the tax row), as the message asking to take him out of the run and put
-- him in again; NULL when nothing changed.
CREATE OR REPLACE FUNCTION PlacaPromjenaMaticnihPodataka(zaglavlje uuid) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    h PlacaZaglavlja%ROWTYPE;
    c record;
BEGIN
    SELECT * INTO h FROM PlacaZaglavlja WHERE ID = zaglavlje;
    IF h.ID IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT * INTO c FROM PlacaPodaciDjelatnika(h.ObracunID, h.DjelatnikID);
    RETURN CASE
        WHEN h.OpcinaID IS DISTINCT FROM c.OpcinaID THEN
            'Došlo je do promjene u Općinama - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.PrirezPostotak IS DISTINCT FROM c.PrirezPostotak::numeric(19, 6) THEN
            'Došlo je do promjene u Prirezu - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.PZ_PrvaPoreznaStopa IS DISTINCT FROM c.PrvaPoreznaStopa::numeric(19, 6) THEN
            'Došlo je do promjene u Prve porezne stope u porezima - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.PZ_PrvaPoreznaGranica IS DISTINCT FROM c.PrvaPoreznaGranica::numeric(19, 4) THEN
            'Došlo je do promjene u Prve porezne granice u porezima - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.PZ_DrugaPoreznaStopa IS DISTINCT FROM c.DrugaPoreznaStopa::numeric(19, 6) THEN
            'Došlo je do promjene u Druge porezne stope u porezima - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.PZ_DrugaPoreznaGranica IS DISTINCT FROM c.DrugaPoreznaGranica::numeric(19, 4) THEN
            'Došlo je do promjene u Druge porezne granice u porezima - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.KoeficijentOslobodjenja IS DISTINCT FROM c.KoeficijentOslobodjenja::numeric(19, 6) THEN
            'Došlo je do promjene u koef.oslobođenja - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.PZ_FaktorOsobni IS DISTINCT FROM c.FaktorOsobni::numeric(19, 6) THEN
            'Došlo je do promjene u faktoru osobnog oslobođenja - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.DoprinosiID IS DISTINCT FROM c.DoprinosiID THEN
            'Došlo je do promjene u Doprinosima - morate obrisati ovog djelatnika i ponoviti unos'
        WHEN h.PoreziID IS DISTINCT FROM c.PoreziID THEN
            'Došlo je do promjene u Porezima - morate obrisati ovog djelatnika i ponoviti unos' END;
END
$$;
