-- This installation's server name, which the entry data of every new goods-document line
-- records: the same answer, its statement planned once per session instead of on every call (a
-- function of SQL that cannot be inlined is planned anew each time). The first name in the
-- names' order is their least, which an aggregate finds without the sort that a first row of an
-- ordered list starts on every call.
CREATE OR REPLACE FUNCTION fn_NazivServera() RETURNS citext
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT min(Naziv) FROM PostavkeServer);
END $$;
