-- The first of the payroll's snapshot values that the employee's master data no longer give (the
-- municipality, the surtax, the rates and limits, the relief coefficient, the personal factor,
-- the contribution set, the tax row), as the message asking to take him out of the run and put
-- him in again; NULL when nothing changed.
CREATE OR REPLACE FUNCTION PlacaPromjenaMaticnihPodataka(zaglavlje uuid) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    h PlacaZaglavlja%ROWTYPE;
    c record;
    sto text;
BEGIN
    SELECT * INTO h FROM PlacaZaglavlja WHERE ID = zaglavlje;
    IF h.ID IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT * INTO c FROM PlacaPodaciDjelatnika(h.ObracunID, h.DjelatnikID);
    sto := CASE
        WHEN h.OpcinaID IS DISTINCT FROM c.OpcinaID THEN 'Općinama'
        WHEN h.PrirezPostotak IS DISTINCT FROM c.PrirezPostotak::numeric(19, 6) THEN 'Prirezu'
        WHEN h.PZ_PrvaPoreznaStopa IS DISTINCT FROM c.PrvaPoreznaStopa::numeric(19, 6)
            THEN 'Prve porezne stope u porezima'
        WHEN h.PZ_PrvaPoreznaGranica IS DISTINCT FROM c.PrvaPoreznaGranica::numeric(19, 4)
            THEN 'Prve porezne granice u porezima'
        WHEN h.PZ_DrugaPoreznaStopa IS DISTINCT FROM c.DrugaPoreznaStopa::numeric(19, 6)
            THEN 'Druge porezne stope u porezima'
        WHEN h.PZ_DrugaPoreznaGranica IS DISTINCT FROM c.DrugaPoreznaGranica::numeric(19, 4)
            THEN 'Druge porezne granice u porezima'
        WHEN h.KoeficijentOslobodjenja IS DISTINCT FROM c.KoeficijentOslobodjenja::numeric(19, 6)
            THEN 'koef.oslobođenja'
        WHEN h.PZ_FaktorOsobni IS DISTINCT FROM c.FaktorOsobni::numeric(19, 6) THEN 'faktoru osobnog oslobođenja'
        WHEN h.DoprinosiID IS DISTINCT FROM c.DoprinosiID THEN 'Doprinosima'
        WHEN h.PoreziID IS DISTINCT FROM c.PoreziID THEN 'Porezima' END;
    RETURN CASE WHEN sto IS NULL THEN NULL
                ELSE 'Došlo je do promjene u ' || sto || ' - morate obrisati ovog djelatnika i ponoviti unos' END;
END
$$;
